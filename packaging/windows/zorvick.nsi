; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 The Zorvick authors
; The Windows installer, made with NSIS (makensis) by scripts/package-windows.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=<folder of the portable zip's files> -DOUTFILE=<setup.exe> zorvick.nsi
; For all users: the programs in Program Files, one Start-menu entry, and an entry
; in Apps & features that uninstalls. "/S" installs and uninstalls without a window.
; The Start-menu entry starts the game in the pupil's own folder (%USERPROFILE%,
; expanded when it is started): the game writes "fenbianlv.txt" into the folder it
; is started in, and Program Files is not writable for a pupil.
; A 64-bit installer, as the game is a 64-bit program (and Wine's wine64 runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!ifndef VERSION | STAGE | OUTFILE
  !error "define VERSION, STAGE and OUTFILE"
!endif

; The Chinese name of the desktop entry (packaging/io.github.zorvick.zorvick.desktop).
!define MENU_NAME "Zorvick 数字输入挑战"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvick"

Name "${MENU_NAME}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\Zorvick"
ShowInstDetails nevershow
ShowUninstDetails nevershow
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Zorvick"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${MENU_NAME} ${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Zorvick authors"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"
LicenseData "${STAGE}\LICENSE.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${STAGE}\zorvick.exe"
  File "${STAGE}\zorvick-watchdog.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\translations"
  File "${STAGE}\translations\*.qm"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; CreateShortCut takes the working folder from $OUTDIR.
  StrCpy $OUTDIR "%USERPROFILE%"
  CreateShortCut "$SMPROGRAMS\${MENU_NAME}.lnk" "$INSTDIR\zorvick.exe" "" "$INSTDIR\zorvick.exe" 0 \
    SW_SHOWNORMAL "" "从1开始连续输入自然数,每个数字按回车键确认"
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${MENU_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zorvick authors"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvick.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${MENU_NAME}.lnk"
  Delete "$INSTDIR\zorvick.exe"
  Delete "$INSTDIR\zorvick-watchdog.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\translations\*.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
