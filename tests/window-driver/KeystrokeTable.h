// The rows of the shared keystroke tables that a real window checks: each sequence clicked after
// C, its display against the display of its expected text typed after C.
#pragma once

#include <string>
#include <vector>

struct TTableRow {
  std::string Sequence;
  std::string Display;
  std::string Typing;  // key tokens that type the expected display
};

// The rows that raise no error box and whose display keys can type: clicked in order on one
// calculator, each after C. The calculator itself proves each row's typing, and that C makes the
// row's start a fresh one. All such rows: one driver clicks them in less time than seven rows took
// with a process for each click.
std::vector<TTableRow> RowsToClick();
