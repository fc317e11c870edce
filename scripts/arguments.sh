# Sourced by the scripts to refuse a command line they cannot take, saying what was wrong. The
# script sets `usage` (its usage line or lines) first.
#   usage_error MESSAGE        prints "scripts/NAME: MESSAGE" and the usage; exits with status 2
#   no_arguments ARGUMENT...   a usage error when any argument is given
#   whole_number NAME TEXT     a usage error unless TEXT is a whole number above 0

usage_error() {
  echo "scripts/$(basename "$0"): $1" >&2
  echo "$usage" >&2
  exit 2
}

no_arguments() {
  [ $# -eq 0 ] || usage_error "takes no arguments, not '$*'"
}

whole_number() {
  [[ $2 =~ ^[1-9][0-9]{0,8}$ ]] || usage_error "$1 must be a whole number above 0, not '$2'"
}
