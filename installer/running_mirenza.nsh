; Finds a running Mirenza and closes it, so that Mirenza.scr can be replaced or removed: a
; running program's file can be neither. Included by mirenza.nsi and uninstaller.nsi, with
; SCR_PATH from common.nsh and the texts from languages.nsh; both the installer and the
; uninstaller call ${un}freeScr before they touch the file.
;
; A run shows one of three windows: the saver's and the settings dialog's are top-level windows
; found by their captions; the preview's is a child of the window that Windows' screen-saver
; page lends it, found by its class and caption anywhere in the window tree. Each ends on
; WM_CLOSE. Whether a run uses the file is what counts: only a run whose program is this file
; keeps it from being replaced, and a preview holds no instance mutex.

!define SAVER_CAPTION "MirenzaForm1"
!define SETTINGS_CAPTION "Mirenza設定"
!define PREVIEW_CLASS "MirenzaPreview"
!define PREVIEW_CAPTION "Form3"
; (WM_CLOSE comes from WinMessages.nsh, which MUI2.nsh includes.)
; Wine takes up to 3 s to end a process after WM_CLOSE; a slow machine gets five times that.
!define CLOSE_WAIT_STEPS 60
!define CLOSE_WAIT_STEP_MS 250
!define CLOSE_ASK_STEPS 4

!macro RUNNING_MIRENZA un
; $0 = 1 when Mirenza.scr can be replaced or removed now: it is missing, or no process runs it.
Function ${un}scrIsFree
  StrCpy $0 1
  ${If} ${FileExists} "${SCR_PATH}"
    ClearErrors
    FileOpen $1 "${SCR_PATH}" a
    ${If} ${Errors}
      StrCpy $0 0
    ${Else}
      FileClose $1
    ${EndIf}
  ${EndIf}
FunctionEnd

; Asks every window of a running Mirenza to close; $0 = how many it asked.
Function ${un}closeMirenzaWindows
  StrCpy $0 0
  System::Call "user32::FindWindowW(p 0, w '${SAVER_CAPTION}') p.r1"
  Call ${un}closeWindow
  System::Call "user32::FindWindowW(p 0, w '${SETTINGS_CAPTION}') p.r1"
  Call ${un}closeWindow
  ; Depth first through every window, the stack holding the windows whose children are still to
  ; be looked at; 0 stands for the desktop.
  Push end
  Push 0
  ${Do}
    Pop $2
    ${If} $2 == end
      ${Break}
    ${EndIf}
    System::Call "user32::FindWindowExW(p r2, p 0, w '${PREVIEW_CLASS}', w '${PREVIEW_CAPTION}') p.r1"
    Call ${un}closeWindow
    StrCpy $3 0
    ${Do}
      System::Call "user32::FindWindowExW(p r2, p r3, p 0, p 0) p.r3"
      ${If} $3 P= 0
        ${Break}
      ${EndIf}
      Push $3
    ${Loop}
  ${Loop}
FunctionEnd

Function ${un}closeWindow
  ${If} $1 P<> 0
    System::Call "user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0)"
    IntOp $0 $0 + 1
  ${EndIf}
FunctionEnd

; Goes on once Mirenza.scr can be replaced or removed. A running Mirenza is closed once the user
; agrees (at once when silent) and waited for. If the file stays in use, a silent run fails with
; status 2 and changes nothing; the user may try again, stop, or leave the file to the next
; restart: then $0 = 0 on return, else 1.
Function ${un}freeScr
  Call ${un}scrIsFree
  ${If} $0 = 1
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(MirenzaRunning)" /SD IDOK IDOK close
  DetailPrint "$(MirenzaKeptRunning)"
  SetErrorLevel 2
  Abort
  close:
  ${Do}
    Call ${un}closeMirenzaWindows
    DetailPrint "$(MirenzaClosing)"
    ${For} $4 1 ${CLOSE_WAIT_STEPS}
      Sleep ${CLOSE_WAIT_STEP_MS}
      Call ${un}scrIsFree
      ${If} $0 = 1
        Return
      ${EndIf}
      ; A run that was starting has its window by now: ask again each second.
      IntOp $0 $4 % ${CLOSE_ASK_STEPS}
      ${If} $0 = 0
        Call ${un}closeMirenzaWindows
      ${EndIf}
    ${Next}
    DetailPrint "$(MirenzaStillRunning)"
    ${If} ${Silent}
      SetErrorLevel 2
      Abort
    ${EndIf}
    MessageBox MB_ABORTRETRYIGNORE|MB_ICONSTOP "$(MirenzaStillRunningAsk)" IDRETRY again IDIGNORE restart
    SetErrorLevel 2
    Abort
    restart:
    StrCpy $0 0
    Return
    again:
  ${Loop}
FunctionEnd
!macroend
