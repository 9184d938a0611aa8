; Mirenza-Setup.exe: puts Mirenza.scr where Windows' screen-saver settings list it, optionally
; makes it the current screen saver, and installs the uninstaller made by uninstaller.nsi.
;
;   makensis -DSCR=path/of/Mirenza.scr -DUNINSTALLER=path/of/Uninstall.exe -DVERSION=x.y.z
;            -DOUTFILE=path/of/Mirenza-Setup.exe "-DPUBLISHER=..." "-DCOPYRIGHT=..."
;            "-DCATALOGUE_CREDIT=..." -DICON=path/of/mirenza.ico [-DSIGN=path/of/sign.sh]
;            mirenza.nsi
;
; Silent: Mirenza-Setup.exe /S [/CURRENT]   (/CURRENT also makes it the current screen saver)
!define DESCRIPTION "Mirenza screen saver installer"
!include "common.nsh"

!ifndef SCR | UNINSTALLER | OUTFILE
  !error "SCR, UNINSTALLER and OUTFILE must be defined"
!endif
!ifdef SIGN
  ; Signed once makensis has written it; the uninstaller it carries is signed already.
  !finalize 'bash "${SIGN}" "%1"' = 0
!endif

OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Mirenza"

!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$FinishText"
!insertmacro MUI_PAGE_INSTFILES
!include "languages.nsh"

!include "running_mirenza.nsh"
!insertmacro RUNNING_MIRENZA ""
!insertmacro OFFER_RESTART ""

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
  File "/oname=Uninstall.exe" "${UNINSTALLER}"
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
