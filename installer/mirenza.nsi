; Mirenza-Setup.exe: puts Mirenza.scr where Windows' screen-saver settings list it, optionally
; makes it the current screen saver, and registers an uninstaller.
;
;   makensis -DSCR=path/of/Mirenza.scr -DVERSION=x.y.z -DOUTFILE=path/of/Mirenza-Setup.exe
;            "-DCOPYRIGHT=..." "-DCATALOGUE_CREDIT=..." [-DSIGN=path/of/sign.sh] mirenza.nsi
;
; Silent: Mirenza-Setup.exe /S [/CURRENT]   (/CURRENT also makes it the current screen saver)
Unicode true
; Mirenza.scr is a 64-bit program: so is its installer, which then sees the 64-bit system folder
; and registry as they are, with no file-system or registry redirection to undo, and which runs
; under a Wine without 32-bit support.
Target amd64-unicode

!ifndef SCR | VERSION | OUTFILE | COPYRIGHT | CATALOGUE_CREDIT
  !error "SCR, VERSION, OUTFILE, COPYRIGHT and CATALOGUE_CREDIT must be defined"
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
VIAddVersionKey /LANG=0 "CompanyName" "Mirenza"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "Comments" "${CATALOGUE_CREDIT}"
VIAddVersionKey /LANG=0 "FileDescription" "Mirenza Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

LangString SaverSection ${LANG_JAPANESE} "Mirenza スクリーンセーバー"
LangString SaverSection ${LANG_ENGLISH} "Mirenza screen saver"
LangString CurrentSection ${LANG_JAPANESE} "スクリーンセーバーに設定する"
LangString CurrentSection ${LANG_ENGLISH} "Use as the screen saver"

Section "!$(SaverSection)" SaverSection
  SectionIn RO
  SetOutPath "$SYSDIR"
  File "/oname=Mirenza.scr" "${SCR}"
  FileOpen $0 "${SCR_PATH}" r
  FileSeek $0 0 END $1
  FileClose $0
  IntOp $1 $1 + 1023
  IntOp $1 $1 / 1024

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Mirenza"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Mirenza"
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

Section "Uninstall"
  Delete "${SCR_PATH}"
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
