; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 The Zorvick authors
; The Windows installer, made with NSIS (makensis) by scripts/package-windows.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=<folder of the portable zip's files> \
;     -DUNINSTALLER=<uninstall.exe made from uninstall.nsi> -DOUTFILE=<setup.exe> zorvick.nsi
; For all users: the programs in Program Files, one Start-menu entry, and an entry
; in Apps & features that uninstalls. "/S" installs and uninstalls without a window.
; An installed copy is upgraded in its own folder: the files are replaced and the
; one entry in Apps & features is written again. While the game runs from that
; folder nothing is replaced (installed_game.nsh): /S then ends with status 3.
; The Start-menu entry starts the game in the pupil's own folder (%USERPROFILE%,
; expanded when it is started): the game writes "fenbianlv.txt" into the folder it
; is started in, and Program Files is not writable for a pupil.
; A 64-bit installer, as the game is a 64-bit program (and Wine's wine64 runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!ifndef VERSION | STAGE | UNINSTALLER | OUTFILE
  !error "define VERSION, STAGE, UNINSTALLER and OUTFILE"
!endif

!include installed_game.nsh

Name "${MENU_NAME}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\Zorvick"
; The folder of an installed copy, wherever it was put: an upgrade goes there.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; A file that cannot be written stops the install (Retry or Cancel), never
; skipped: no mix of two versions' files.
AllowSkipFiles off
ShowInstDetails nevershow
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
Page directory KeepInstalledFolder
Page instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; An upgrade stays in the installed copy's folder: no folder to choose.
Function KeepInstalledFolder
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\zorvick.exe"
    Abort
  ${EndIf}
FunctionEnd

Section
  !insertmacro CLOSE_GAME_FIRST "安装" "installed"
  SetOutPath "$INSTDIR"
  File "${STAGE}\zorvick.exe"
  File "${STAGE}\zorvick-watchdog.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\translations"
  File "${STAGE}\translations\*.qm"
  SetOutPath "$INSTDIR"
  File "/oname=uninstall.exe" "${UNINSTALLER}"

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
