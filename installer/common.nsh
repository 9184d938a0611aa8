; What the installer (mirenza.nsi) and the uninstaller (uninstaller.nsi) share: the target, who
; made them, Mirenza's icon and the places they work on. The including script defines
; DESCRIPTION, what the program says it is, before it includes this.
Unicode true
; Mirenza.scr is a 64-bit program: so are its installer and uninstaller, which then see the
; 64-bit system folder and registry as they are, with no file-system or registry redirection to
; undo, and which run under a Wine without 32-bit support.
Target amd64-unicode

!ifndef VERSION | PUBLISHER | COPYRIGHT | CATALOGUE_CREDIT | ICON | DESCRIPTION
  !error "VERSION, PUBLISHER, COPYRIGHT, CATALOGUE_CREDIT, ICON and DESCRIPTION must be defined"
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

Name "Mirenza"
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
VIAddVersionKey /LANG=0 "FileDescription" "${DESCRIPTION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

; Mirenza's own icon, the one Mirenza.scr carries, in place of NSIS's.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The last page's header says what happened: success, or the file left to the next restart.
Var FinishText

!macro OFFER_RESTART un
Function ${un}offerRestart
  ${If} ${RebootFlag}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$FinishText$\r$\n$(RestartNow)" /SD IDNO IDNO +2
    Reboot
  ${EndIf}
FunctionEnd
!macroend
