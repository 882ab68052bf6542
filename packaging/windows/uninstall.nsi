; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 The Zorvick authors
; The uninstaller, uninstall.exe, made with NSIS (makensis) by
; scripts/package-windows.sh before the installer, which carries it:
;   makensis -DVERSION=1.0.0 -DOUTFILE=<uninstall.exe> uninstall.nsi
; It removes the installation in the folder it lies in: the programs, the
; Start-menu entry and the entry in Apps & features. "/S" removes it without a
; window.
;
; It is an ordinary NSIS program, not an NSIS uninstaller: an uninstaller made
; by WriteUninstaller starts a copy of itself in the temporary folder and ends
; at once with status 0, so its caller (Apps & features, a school's software
; deployment) never learns whether the uninstall worked. This one does the work
; itself and ends with its own status: 0 when the game is removed, 3 when the
; game runs from the folder (then nothing is removed), 1 when cancelled. Its
; own file, which Windows keeps while it runs, is removed by a copy of it in
; the temporary folder started with /finish as it ends: the copy waits until
; uninstall.exe can be deleted, deletes it and the folder, and is itself
; deleted at Windows' next start.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!ifndef VERSION | OUTFILE
  !error "define VERSION and OUTFILE"
!endif

!include FileFunc.nsh
!include installed_game.nsh

Name "${MENU_NAME}"
Caption "卸载 ${MENU_NAME}"
SubCaption 3 "：正在卸载"
SubCaption 4 "：已卸载"
CompletedText "已卸载"
Icon "${NSISDIR}\Contrib\Graphics\Icons\nsis3-uninstall.ico"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
ShowInstDetails nevershow
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Zorvick"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "卸载 ${MENU_NAME} ${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Zorvick authors"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"
Page instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/finish" $1
  ${IfNot} ${Errors}
    Call Finish
  ${EndIf}
  ; The installation is the folder of this program.
  StrCpy $INSTDIR $EXEDIR
  ${IfNot} ${Silent}
  ${AndIf} ${Cmd} `MessageBox MB_OKCANCEL|MB_ICONQUESTION "从 $INSTDIR 卸载 ${MENU_NAME}？" IDCANCEL`
    SetErrorLevel 1
    Quit
  ${EndIf}
FunctionEnd

; The copy in the temporary folder, started as "/S /finish /D=<the install
; folder>": once the uninstaller has ended, its file and the empty folder go.
Function Finish
  ; The uninstaller ends right after starting this copy: 30 s is plenty.
  StrCpy $1 0
  ${Do}
    ClearErrors
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    Sleep 100
    IntOp $1 $1 + 1
  ${LoopUntil} $1 >= 300
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    StrCpy $R9 "$INSTDIR\uninstall.exe is still in use: it and its folder are removed when Windows starts next"
    Call WriteErrorLine
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    RMDir "$INSTDIR"
  ${EndIf}
  ; This copy itself, which Windows keeps while it runs.
  Delete /REBOOTOK "$EXEPATH"
  SetErrorLevel 0
  Quit
FunctionEnd

Section
  !insertmacro CLOSE_GAME_FIRST "卸载" "removed"
  Delete "$SMPROGRAMS\${MENU_NAME}.lnk"
  Delete "$INSTDIR\zorvick.exe"
  Delete "$INSTDIR\zorvick-watchdog.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\translations\*.qm"
  RMDir "$INSTDIR\translations"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; uninstall.exe and the folder: by a copy of this program that waits until
  ; this one has ended. It starts in the temporary folder ($OUTDIR), so that
  ; it does not hold the install folder as its working folder.
  GetTempFileName $0
  System::Call 'kernel32::CopyFileW(w "$EXEPATH", w r0, i 0) i .r1 ?e'
  Pop $2
  ${If} $1 = 0
    StrCpy $R9 "Could not copy $EXEPATH to $0 (error $2): it and its folder are removed when Windows starts next"
    Call WriteErrorLine
    Delete /REBOOTOK "$0"
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    SetOutPath "$TEMP"
    Exec '"$0" /S /finish /D=$INSTDIR'
  ${EndIf}
SectionEnd
