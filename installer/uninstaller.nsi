; Uninstall.exe, made by a pass of its own so that its version information says what it is;
; the installer (mirenza.nsi) carries it as a file. makensis makes an uninstaller only for a
; script whose installer writes one: the installer made here is thrown away, and the uninstaller
; is copied out as soon as makensis has made it, whole, as it would have been written.
;
;   makensis -DOUTFILE=path/of/Uninstall.exe -DVERSION=x.y.z "-DPUBLISHER=..." "-DCOPYRIGHT=..."
;            "-DCATALOGUE_CREDIT=..." -DICON=path/of/mirenza.ico [-DSIGN=path/of/sign.sh]
;            uninstaller.nsi
!define DESCRIPTION "Mirenza screen saver uninstaller"
!include "common.nsh"

!ifndef OUTFILE
  !error "OUTFILE must be defined"
!endif
!ifdef SIGN
  !uninstfinalize 'bash "${SIGN}" "%1"' = 0
!endif
!uninstfinalize 'cp "%1" "${OUTFILE}"' = 0
!tempfile CARRIER
OutFile "${CARRIER}"
!finalize 'rm "%1"' = 0

; What the system does at the next restart: pairs of a file and its new name (empty: removed).
!define SESSION_MANAGER_KEY "SYSTEM\CurrentControlSet\Control\Session Manager"
!define PENDING_RENAMES "PendingFileRenameOperations"

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$FinishText"
!insertmacro MUI_UNPAGE_INSTFILES
!include "languages.nsh"

!include "running_mirenza.nsh"
!insertmacro RUNNING_MIRENZA "un."
!insertmacro OFFER_RESTART "un."

; The carrier's only work, never done.
Section
  WriteUninstaller "$INSTDIR\Uninstall.exe"
SectionEnd

Function un.onInit
  StrCpy $FinishText "$(MUI_UNTEXT_FINISH_SUBTITLE)"
FunctionEnd

Function un.onUninstSuccess
  Call un.offerRestart
FunctionEnd

; Takes back the replacement an install left to the next restart (after Ignore): without it the
; restart would bring Mirenza.scr back after the uninstall. The value's other entries stay, other
; programs' and the removal of Mirenza.scr that this uninstall may leave to the restart alike.
Function un.cancelWaitingReplacement
  Delete "${SCR_WAITING}"
  ; $R1 the key, $R2 the value's type, $R3 its size in bytes, $R4 the entries as they are, $R5
  ; those that stay, $R6 where reading is, $R7 where writing is, $R8 the end of the entries, $R9
  ; whether an entry was taken out.
  ; HKEY_LOCAL_MACHINE as the 64-bit handle it is; KEY_QUERY_VALUE | KEY_SET_VALUE.
  System::Call 'advapi32::RegOpenKeyExW(p -2147483646, w "${SESSION_MANAGER_KEY}", i 0, i 3, *p .R1) i .r0'
  ${If} $0 <> 0
    Return
  ${EndIf}
  System::Call 'advapi32::RegQueryValueExW(p R1, w "${PENDING_RENAMES}", p 0, *i .R2, p 0, *i 0 R3) i .r0'
  ; REG_MULTI_SZ
  ${If} $0 = 0
  ${AndIf} $R2 = 7
    ; Zeroed, with room for two more NULs: the entries end even if the value does not.
    IntOp $0 $R3 + 4
    System::Alloc $0
    Pop $R4
    System::Alloc $0
    Pop $R5
    System::Call 'advapi32::RegQueryValueExW(p R1, w "${PENDING_RENAMES}", p 0, p 0, p R4, *i R3 R3) i .r0'
    StrCpy $R6 $R4
    StrCpy $R7 $R5
    StrCpy $R9 0
    IntPtrOp $R8 $R4 + $R3
    ${DoWhile} $0 = 0
      ${If} $R6 P>= $R8
        ${Break}
      ${EndIf}
      ; An entry: the file, then its new name; an empty name ends the list.
      System::Call 'kernel32::lstrlenW(p R6) i .r1'
      ${If} $1 = 0
        ${Break}
      ${EndIf}
      System::Call 'kernel32::lstrcmpiW(p R6, w "\??\${SCR_WAITING}") i .r2'
      IntOp $1 $1 + 1
      IntOp $1 $1 * 2
      IntPtrOp $3 $R6 + $1
      System::Call 'kernel32::lstrlenW(p r3) i .r4'
      IntOp $4 $4 + 1
      IntOp $4 $4 * 2
      IntOp $1 $1 + $4
      ${If} $2 = 0
        StrCpy $R9 1
      ${Else}
        System::Call 'kernel32::RtlMoveMemory(p R7, p R6, p r1)'
        IntPtrOp $R7 $R7 + $1
      ${EndIf}
      IntPtrOp $R6 $R6 + $1
    ${Loop}
    ${If} $0 = 0
    ${AndIf} $R9 = 1
      IntPtrOp $1 $R7 - $R5
      ${If} $1 = 0
        System::Call 'advapi32::RegDeleteValueW(p R1, w "${PENDING_RENAMES}")'
      ${Else}
        ; The list ends in an empty name: the zeroed NUL after the last entry.
        IntOp $1 $1 + 2
        System::Call 'advapi32::RegSetValueExW(p R1, w "${PENDING_RENAMES}", i 0, i 7, p R5, i r1)'
      ${EndIf}
    ${EndIf}
    System::Free $R4
    System::Free $R5
  ${EndIf}
  System::Call 'advapi32::RegCloseKey(p R1)'
FunctionEnd

Section "Uninstall"
  Call un.freeScr
  ${If} $0 = 1
    Delete "${SCR_PATH}"
  ${Else}
    Delete /REBOOTOK "${SCR_PATH}"
    StrCpy $FinishText "$(RemovedAtRestart)"
    DetailPrint "$(RemovedAtRestart)"
  ${EndIf}
  ; Whatever kept the file, the uninstaller stays registered to try again.
  ${If} ${FileExists} "${SCR_PATH}"
  ${AndIfNot} ${RebootFlag}
    DetailPrint "$(NotRemoved)"
    MessageBox MB_OK|MB_ICONSTOP "$(NotRemoved)" /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  Call un.cancelWaitingReplacement
  ; The settings beside the program; each user's own, under %APPDATA%, stay theirs.
  Delete "$SYSDIR\Mirenza.ini"
  ; The current screen saver is reset only when it is this one.
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${GetFileName} $0 $1
  ${If} $1 == "Mirenza.scr"
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
