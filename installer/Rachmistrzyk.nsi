; The setup program of Rachmistrzyk: installs Liczmanek.exe and its read-me for the current user
; alone, with no elevation, into the user's local programs folder, with a Start-menu shortcut, a
; desktop shortcut if chosen, and an uninstaller in the user's list of programs. In Polish.
; Defined by the build (makensis -D...):
;   TARGET    NSIS's target: x86-unicode (the release) or amd64-unicode (the 64-bit build)
;   PROGRAM   the Liczmanek.exe to install
;   README    the read-me as Windows keeps it (CZYTAJ.TXT)
;   ICON      the program's icon, also the setup program's and the uninstaller's
;   WIZARD    the picture of the welcome and finish pages (164 x 314, 24 bits): the giraffe
;   VERSION   the program's version, the project's
;   MAKER     the maker's name and year, the publisher
;   OUTFILE   the setup program to write
; and, for a signed release, SIGN_UNINSTALLER: the command that signs a file given twice (as the
; file to sign and the signed file), which signs the uninstaller before it is packed.
Unicode true
Target ${TARGET}
; One stream for all files: the program compresses best with the uninstaller's data beside it.
SetCompressor /SOLID lzma
; The installed files keep the times of the files given, which the build sets.
SetDateSave on

!include MUI2.nsh
!include LogicLib.nsh
!include Sections.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rachmistrzyk"
!define UNINSTALLER "Odinstaluj.exe"
!ifdef SIGN_UNINSTALLER
  !uninstfinalize '${SIGN_UNINSTALLER} "%1" "%1"' = 0
!endif
; The program's own window, by class and caption: while it is open its file is in use.
!define WINDOW_CLASS "TZyrafkowo"
!define WINDOW_CAPTION "Rachmistrzyk"
; The exit code of a setup program or uninstaller that stopped because the program is running.
!define EXIT_PROGRAM_RUNNING 2

Name "Rachmistrzyk"
; NSIS's own captions would say "Instalator Rachmistrzyk".
Caption "Instalator programu Rachmistrzyk"
UninstallCaption "Odinstalowanie programu Rachmistrzyk"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Rachmistrzyk"
; Installing again goes to where the first installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Rachmistrzyk ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; NSIS's Polish texts put the name where Polish wants "programu Rachmistrzyk" or "program
; Rachmistrzyk": the pages that name it say so themselves.
!define MUI_WELCOMEPAGE_TITLE "Witamy w kreatorze instalacji programu Rachmistrzyk"
!define MUI_WELCOMEPAGE_TEXT "Kreator zainstaluje program Rachmistrzyk, kalkulator dla dzieci, na Twoim koncie. Nie są do tego potrzebne uprawnienia administratora.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_SUBTEXT "Wybierz, co zainstalować razem z programem Rachmistrzyk."
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_HEADER_SUBTEXT "Proszę czekać, trwa instalacja programu Rachmistrzyk."
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Kończenie pracy kreatora instalacji programu Rachmistrzyk"
!define MUI_FINISHPAGE_TEXT "Program Rachmistrzyk został zainstalowany. Znajdziesz go w menu Start.$\r$\n$\r$\nKliknij przycisk „Zakończ”, aby zamknąć kreator."
; Offered checked; a silent installation starts nothing.
!define MUI_FINISHPAGE_RUN "$INSTDIR\Liczmanek.exe"
!define MUI_FINISHPAGE_RUN_TEXT "&Uruchom program Rachmistrzyk"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "Odinstalowanie programu Rachmistrzyk"
!define MUI_PAGE_HEADER_SUBTEXT "Usuń program Rachmistrzyk ze swojego konta."
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "Proszę czekać, trwa odinstalowanie programu Rachmistrzyk."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

LangString PROGRAM_RUNNING ${LANG_POLISH} "Rachmistrzyk jest uruchomiony. Zamknij go, a potem kliknij $\"Ponów próbę$\"."

; The setup program's own version record.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu Rachmistrzyk"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "${MAKER}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Rachmistrzyk"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"

; Asks until the program is closed; cancelled, or silent, ends with EXIT_PROGRAM_RUNNING before
; anything is changed. Defined for the setup program and, prefixed "un.", for the uninstaller.
!macro WAIT_FOR_PROGRAM_CLOSED PREFIX
  Function ${PREFIX}WaitForProgramClosed
    check:
      FindWindow $0 "${WINDOW_CLASS}" "${WINDOW_CAPTION}"
      StrCmp $0 0 closed
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PROGRAM_RUNNING)" /SD IDCANCEL IDRETRY check
      SetErrorLevel ${EXIT_PROGRAM_RUNNING}
      Quit
    closed:
  FunctionEnd
!macroend
!insertmacro WAIT_FOR_PROGRAM_CLOSED ""
!insertmacro WAIT_FOR_PROGRAM_CLOSED "un."

; Adds a file's size in bytes to $R2.
!macro ADD_FILE_SIZE FILE
  FileOpen $R0 "${FILE}" r
  FileSeek $R0 0 END $R1
  FileClose $R0
  IntOp $R2 $R2 + $R1
!macroend

Function .onInit
  SetShellVarContext current
  Call WaitForProgramClosed
FunctionEnd

Section "Rachmistrzyk" SectionProgram
  SectionIn RO
  ; Started while the pages were shown.
  Call WaitForProgramClosed
  SetOutPath "$INSTDIR"
  File "/oname=Liczmanek.exe" "${PROGRAM}"
  File "/oname=CZYTAJ.TXT" "${README}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\Rachmistrzyk.lnk" "$INSTDIR\Liczmanek.exe" "" "$INSTDIR\Liczmanek.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Rachmistrzyk"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Liczmanek.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\${UNINSTALLER}$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\${UNINSTALLER}$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the list of programs reads it: what the three files take.
  StrCpy $R2 0
  !insertmacro ADD_FILE_SIZE "$INSTDIR\Liczmanek.exe"
  !insertmacro ADD_FILE_SIZE "$INSTDIR\CZYTAJ.TXT"
  !insertmacro ADD_FILE_SIZE "$INSTDIR\${UNINSTALLER}"
  IntOp $R2 $R2 + 1023
  IntOp $R2 $R2 / 1024
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $R2
SectionEnd

Section "Skrót na pulpicie" SectionDesktop
  CreateShortcut "$DESKTOP\Rachmistrzyk.lnk" "$INSTDIR\Liczmanek.exe" "" "$INSTDIR\Liczmanek.exe" 0
SectionEnd

; Installed again without the desktop shortcut: the one made before goes.
Section "-DesktopShortcutDropped"
  ${IfNot} ${SectionIsSelected} ${SectionDesktop}
    Delete "$DESKTOP\Rachmistrzyk.lnk"
  ${EndIf}
SectionEnd

Function un.onInit
  SetShellVarContext current
  Call un.WaitForProgramClosed
FunctionEnd

; Removes what the setup program made, and nothing else: the folder only when it is then empty.
Section "Uninstall"
  Delete "$INSTDIR\Liczmanek.exe"
  Delete "$INSTDIR\CZYTAJ.TXT"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  ; The user's programs folder too, when the setup program made it: nothing else is in it then.
  RMDir "$LOCALAPPDATA\Programs"
  Delete "$SMPROGRAMS\Rachmistrzyk.lnk"
  Delete "$DESKTOP\Rachmistrzyk.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The user's list of programs too, when this entry made it: it holds no other entry then.
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
