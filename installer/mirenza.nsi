; Mirenza-Setup.exe: puts Mirenza.scr where Windows' screen-saver settings list it, optionally
; makes it the current screen saver, and registers an uninstaller.
;
;   makensis -DSCR=path/of/Mirenza.scr -DVERSION=x.y.z -DOUTFILE=path/of/Mirenza-Setup.exe
;            "-DPUBLISHER=..." "-DCOPYRIGHT=..." "-DCATALOGUE_CREDIT=..." -DICON=path/of/mirenza.ico
;            [-DSIGN=path/of/sign.sh] mirenza.nsi
;
; Silent: Mirenza-Setup.exe /S [/CURRENT]   (/CURRENT also makes it the current screen saver)
Unicode true
; Mirenza.scr is a 64-bit program: so is its installer, which then sees the 64-bit system folder
; and registry as they are, with no file-system or registry redirection to undo, and which runs
; under a Wine without 32-bit support.
Target amd64-unicode

!ifndef SCR | VERSION | OUTFILE | PUBLISHER | COPYRIGHT | CATALOGUE_CREDIT | ICON
  !error "SCR, VERSION, OUTFILE, PUBLISHER, COPYRIGHT, CATALOGUE_CREDIT and ICON must be defined"
!endif

!ifdef SIGN
  ; Each program is signed once makensis has written it: the uninstaller before it goes into the
  ; installer, then the installer.
  !uninstfinalize 'bash "${SIGN}" "%1"' = 0
  !finalize 'bash "${SIGN}" "%1"' = 0
!endif

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirenza"
!define DESKTOP_KEY "Control Panel\Desktop"
; Windows' screen-saver settings list the screen savers of the system folder.
!define SCR_PATH "$SYSDIR\Mirenza.scr"
; A new Mirenza.scr that waits for the next restart to replace the one in use.
!define SCR_WAITING "$SYSDIR\Mirenza.scr.new"
; What the system does at the next restart: pairs of a file and its new name (empty: removed).
!define SESSION_MANAGER_KEY "SYSTEM\CurrentControlSet\Control\Session Manager"
!define PENDING_RENAMES "PendingFileRenameOperations"

Name "Mirenza"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Mirenza"
RequestExecutionLevel admin
; The pages are drawn at the monitor's DPI instead of being enlarged blurred by the system.
ManifestDPIAware true
BrandingText "Mirenza ${VERSION}"
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Mirenza"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "Comments" "${CATALOGUE_CREDIT}"
; The uninstaller carries the installer's version information: one description fits both.
VIAddVersionKey /LANG=0 "FileDescription" "Mirenza screen saver installer and uninstaller"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

; Mirenza's own icon, the one Mirenza.scr carries, in place of NSIS's.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The last page's header says what happened: success, or the file left to the next restart.
Var FinishText
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$FinishText"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$FinishText"
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for every user language the installer has no texts in.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString SaverSection ${LANG_JAPANESE} "Mirenza スクリーンセーバー"
LangString SaverSection ${LANG_ENGLISH} "Mirenza screen saver"
LangString CurrentSection ${LANG_JAPANESE} "スクリーンセーバーに設定する"
LangString CurrentSection ${LANG_ENGLISH} "Use as the screen saver"
LangString MirenzaRunning ${LANG_JAPANESE} "Mirenza が動いています (スクリーンセーバー、その設定、またはスクリーンセーバー設定のプレビュー)。$\r$\n$\r$\nOK で Mirenza を閉じて続けます。キャンセルで中止します。"
LangString MirenzaRunning ${LANG_ENGLISH} "Mirenza is running (the screen saver, its settings, or the preview in Windows' screen-saver settings).$\r$\n$\r$\nOK closes Mirenza and goes on; Cancel stops."
LangString MirenzaKeptRunning ${LANG_JAPANESE} "Mirenza が動いているため中止しました。"
LangString MirenzaKeptRunning ${LANG_ENGLISH} "Stopped: Mirenza is running."
LangString MirenzaClosing ${LANG_JAPANESE} "Mirenza を閉じています..."
LangString MirenzaClosing ${LANG_ENGLISH} "Closing Mirenza..."
LangString MirenzaStillRunning ${LANG_JAPANESE} "${SCR_PATH} はまだ使われています。"
LangString MirenzaStillRunning ${LANG_ENGLISH} "${SCR_PATH} is still in use."
LangString MirenzaStillRunningAsk ${LANG_JAPANESE} "Mirenza が閉じないため、${SCR_PATH} はまだ使われています。$\r$\n$\r$\n再試行: Mirenza を閉じてからもう一度試します。$\r$\n無視: Windows の再起動時にファイルを置き換えるか削除します。$\r$\n中止: 何も変えずに止めます。"
LangString MirenzaStillRunningAsk ${LANG_ENGLISH} "${SCR_PATH} is still in use: Mirenza did not close.$\r$\n$\r$\nRetry: close Mirenza yourself, then try again.$\r$\nIgnore: Windows replaces or removes the file when it restarts.$\r$\nAbort: stop, changing nothing."
LangString ReplacedAtRestart ${LANG_JAPANESE} "Mirenza.scr は Windows の再起動時に置き換えられます。"
LangString ReplacedAtRestart ${LANG_ENGLISH} "Mirenza.scr will be replaced when Windows restarts."
LangString RemovedAtRestart ${LANG_JAPANESE} "Mirenza.scr は Windows の再起動時に削除されます。"
LangString RemovedAtRestart ${LANG_ENGLISH} "Mirenza.scr will be removed when Windows restarts."
LangString NotRemoved ${LANG_JAPANESE} "${SCR_PATH} を削除できませんでした。"
LangString NotRemoved ${LANG_ENGLISH} "${SCR_PATH} could not be removed."
LangString RestartNow ${LANG_JAPANESE} "今すぐ Windows を再起動しますか?"
LangString RestartNow ${LANG_ENGLISH} "Restart Windows now?"

!include "running_mirenza.nsh"
!insertmacro RUNNING_MIRENZA ""
!insertmacro RUNNING_MIRENZA "un."

Section "!$(SaverSection)" SaverSection
  SectionIn RO
  Call freeScr
  SetOutPath "$SYSDIR"
  ${If} $0 = 1
    StrCpy $5 "${SCR_PATH}"
  ${Else}
    ; Still in use: the new file waits beside the old one for the next restart.
    StrCpy $5 "${SCR_WAITING}"
  ${EndIf}
  ; One File line: the space the setup page asks for counts the program once.
  File "/oname=$5" "${SCR}"
  FileOpen $0 "$5" r
  FileSeek $0 0 END $1
  FileClose $0
  IntOp $1 $1 + 1023
  IntOp $1 $1 / 1024
  ${If} $5 != "${SCR_PATH}"
    Rename /REBOOTOK "$5" "${SCR_PATH}"
    StrCpy $FinishText "$(ReplacedAtRestart)"
    DetailPrint "$(ReplacedAtRestart)"
  ${EndIf}

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Mirenza"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "${SCR_PATH},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(CurrentSection)" CurrentSection
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "${SCR_PATH}"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
SectionEnd

Function .onInit
  StrCpy $FinishText "$(MUI_TEXT_FINISH_SUBTITLE)"
  ; A silent install changes the user's screen saver only when asked to.
  ${If} ${Silent}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/CURRENT" $1
    ${If} ${Errors}
      !insertmacro UnselectSection ${CurrentSection}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInstSuccess
  Call offerRestart
FunctionEnd

Function un.onInit
  StrCpy $FinishText "$(MUI_UNTEXT_FINISH_SUBTITLE)"
FunctionEnd

Function un.onUninstSuccess
  Call un.offerRestart
FunctionEnd

!macro OFFER_RESTART un
Function ${un}offerRestart
  ${If} ${RebootFlag}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$FinishText$\r$\n$(RestartNow)" /SD IDNO IDNO +2
    Reboot
  ${EndIf}
FunctionEnd
!macroend
!insertmacro OFFER_RESTART ""
!insertmacro OFFER_RESTART "un."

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
