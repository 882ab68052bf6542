; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 The Zorvick authors
; What the installer (zorvick.nsi) and the uninstaller (uninstall.nsi) share:
; the game's names, its entry in Apps & features, and the check that the game
; does not run from the install folder while its files are replaced or removed.
!include LogicLib.nsh

; The Chinese name of the desktop entry (packaging/io.github.zorvick.zorvick.desktop).
!define MENU_NAME "Zorvick 数字输入挑战"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvick"
; The exit status of an install or uninstall that stopped because the game runs.
!define EXIT_GAME_RUNS 3

; The programs of the folder $INSTDIR that run now, in $R0 ("zorvick.exe (pid
; 1204), zorvick-watchdog.exe (pid 1312)"), or "" when none does. Every process
; of every user is looked at by the full path of its program file, so that a
; portable copy of the game in another folder does not count.
Function RunningPrograms
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  Push $8
  Push $9
  StrCpy $R0 ""
  ; Both paths in long names, as Windows gives a program's path mostly.
  System::Call 'kernel32::GetLongPathNameW(w "$INSTDIR", w .r1, i ${NSIS_MAX_STRLEN}) i .r0'
  ${If} $0 = 0
  ${OrIf} $0 >= ${NSIS_MAX_STRLEN}
    StrCpy $1 "$INSTDIR"
  ${EndIf}
  StrLen $8 "$1\"
  ; Room for 16384 process ids.
  System::Alloc 65536
  Pop $2
  System::Call 'kernel32::K32EnumProcesses(p r2, i 65536, *i .r3) i .r0 ?e'
  Pop $9
  ${If} $0 = 0
    StrCpy $R9 "Could not list the running programs (error $9): going on as if the game did not run"
    Call WriteErrorLine
    StrCpy $3 0
  ${EndIf}
  IntOp $3 $3 / 4
  StrCpy $4 0
  ${While} $4 < $3
    IntOp $5 $4 * 4
    IntPtrOp $5 $2 + $5
    System::Call '*$5(i .r6)'
    ; PROCESS_QUERY_LIMITED_INFORMATION, which an administrator gets for
    ; other users' processes too.
    System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r6) p .r7'
    ${If} $7 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r7, i 0, w .r9, *i ${NSIS_MAX_STRLEN}) i .r0'
      System::Call 'kernel32::CloseHandle(p r7)'
      ${If} $0 <> 0
        System::Call 'kernel32::GetLongPathNameW(w r9, w .r7, i ${NSIS_MAX_STRLEN}) i .r0'
        ${If} $0 <> 0
        ${AndIf} $0 < ${NSIS_MAX_STRLEN}
          StrCpy $9 $7
        ${EndIf}
        ; == compares without regard to case, as Windows' file names.
        ${If} $9 == "$1\zorvick.exe"
        ${OrIf} $9 == "$1\zorvick-watchdog.exe"
          StrCpy $9 $9 "" $8
          ${If} $R0 != ""
            StrCpy $R0 "$R0, "
          ${EndIf}
          StrCpy $R0 "$R0$9 (pid $6)"
        ${EndIf}
      ${EndIf}
    ${EndIf}
    IntOp $4 $4 + 1
  ${EndWhile}
  System::Free $2
  Pop $9
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Writes $R9 as a line, in UTF-8, to standard error when the program has one:
; a silent install's caller learns there why it failed (PowerShell:
; Start-Process -Wait -RedirectStandardError FILE).
Function WriteErrorLine
  Push $0
  Push $1
  Push $2
  Push $3
  ; STD_ERROR_HANDLE
  System::Call 'kernel32::GetStdHandle(i -12) p .r0'
  ${If} $0 P<> 0
  ${AndIf} $0 P<> -1
    StrCpy $1 "$R9$\r$\n"
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r1, i -1, p 0, i 0, p 0, p 0) i .r2'
    ${If} $2 > 1
      System::Alloc $2
      Pop $3
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r1, i -1, p r3, i r2, p 0, p 0) i .r2'
      ; Without the closing zero.
      IntOp $2 $2 - 1
      System::Call 'kernel32::WriteFile(p r0, p r3, i r2, *i .r1, p 0)'
      System::Free $3
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Goes on only when no program of $INSTDIR runs. Interactively the pupil's
; teacher is asked to end the game and choose Retry, or Cancel; a silent run
; (/S) stops at once. Either way a run that stops writes why on standard error
; and ends with status ${EXIT_GAME_RUNS}, having changed nothing.
;   ACTION  what would have been done, in Chinese ("安装" or "卸载")
;   WHAT    the same in English for the line on standard error ("installed")
!macro CLOSE_GAME_FIRST ACTION WHAT
  ${Do}
    Call RunningPrograms
    ${If} $R0 == ""
      ${Break}
    ${EndIf}
    ${IfNot} ${Silent}
      ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MENU_NAME} 正在运行：$INSTDIR 中的 $R0。$\r$\n$\r$\n请先退出游戏，再按“重试”；按“取消”则不${ACTION}。" IDRETRY`
        ${Continue}
      ${EndIf}
    ${EndIf}
    StrCpy $R9 "$EXEFILE: nothing was ${WHAT}, as the game runs: $R0 in $INSTDIR. End the game, then run this again."
    Call WriteErrorLine
    SetErrorLevel ${EXIT_GAME_RUNS}
    Quit
  ${Loop}
!macroend
