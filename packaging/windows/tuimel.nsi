; SPDX-License-Identifier: GPL-3.0-or-later
; The installer: for every user of the computer, into Program Files, in Dutch.
; makensis -DVERSIE=<x.y.z> -DBRON=<the folder to install> -DUIT=<setup.exe> tuimel.nsi
; Silent, for an administrator: tuimel-<versie>-setup.exe /S [/D=C:\Andere\Map]
; and to remove it: "C:\Program Files\Tuimel\verwijderen.exe" /S
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define NAAM "Tuimel"
!define BEHEER "Tuimel – eigen woorden"
!define UITGEVER "KORVAN"
!define SLEUTEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tuimel"

Name "${NAAM} ${VERSIE}"
OutFile "${UIT}"
InstallDir "$PROGRAMFILES64\${NAAM}"
InstallDirRegKey HKLM "Software\${NAAM}" "Map"
BrandingText "${NAAM} ${VERSIE}"
VIProductVersion "${VERSIE}.0"
VIAddVersionKey /LANG=1043 "ProductName" "${NAAM}"
VIAddVersionKey /LANG=1043 "FileDescription" "Installatie van ${NAAM}"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSIE}"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSIE}"
VIAddVersionKey /LANG=1043 "CompanyName" "${UITGEVER}"
VIAddVersionKey /LANG=1043 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${BRON}/tuimel.ico"
!define MUI_UNICON "${BRON}/tuimel.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tuimel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "${NAAM} nu starten"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${BRON}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${NAAM} vraagt een 64-bits Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; The computer's own folder, C:\ProgramData\tuimel (tuimel.conf for every user,
; the class's password line, lists for every user): the administrators'.
; Pupils read it and write nothing there, so a password line in it is
; trusted and the class's settings stay the school's. A folder made in
; ProgramData inherits the right of Users to create files in it: that
; inheritance is cut, and the owner of what is there already becomes
; Administrators. Rights an administrator gave by name stay as they were.
; (SIDs, not names: the names are Dutch on a Dutch Windows.)
Function MaakComputerMap
  StrCpy $0 "$APPDATA\tuimel"
  CreateDirectory "$0"
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$0" /setowner *S-1-5-32-544 /T /C /Q'
  Pop $1
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$0" /inheritance:r /grant:r *S-1-5-32-544:(OI)(CI)F *S-1-5-18:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX /Q'
  Pop $2
  ${If} $1 != 0
  ${OrIf} $2 != 0
    DetailPrint "icacls: $1 $2"
    MessageBox MB_ICONEXCLAMATION "De rechten van $0 zijn niet gezet (icacls: $1, $2). Leerlingen kunnen daar dan schrijven; een wachtwoord in tuimel.conf telt dan niet." /SD IDOK
    SetErrorLevel 3
  ${EndIf}
FunctionEnd

Section "Tuimel"
  SetOutPath "$INSTDIR"
  ; The program's folder as build.sh laid it out (without draagbaar.txt: an
  ; installed game keeps its files in each user's AppData).
  File /r "${BRON}/*.*"
  WriteUninstaller "$INSTDIR\verwijderen.exe"

  Call MaakComputerMap

  CreateShortcut "$SMPROGRAMS\${NAAM}.lnk" "$INSTDIR\tuimel.exe" "" "$INSTDIR\tuimel.exe" 0
  CreateShortcut "$SMPROGRAMS\${BEHEER}.lnk" "$INSTDIR\tuimel-beheer.exe" "" "$INSTDIR\tuimel-beheer.exe" 0

  WriteRegStr HKLM "Software\${NAAM}" "Map" "$INSTDIR"
  WriteRegStr HKLM "${SLEUTEL}" "DisplayName" "${NAAM}"
  WriteRegStr HKLM "${SLEUTEL}" "DisplayVersion" "${VERSIE}"
  WriteRegStr HKLM "${SLEUTEL}" "Publisher" "${UITGEVER}"
  WriteRegStr HKLM "${SLEUTEL}" "DisplayIcon" "$INSTDIR\tuimel.exe"
  WriteRegStr HKLM "${SLEUTEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${SLEUTEL}" "UninstallString" '"$INSTDIR\verwijderen.exe"'
  WriteRegStr HKLM "${SLEUTEL}" "QuietUninstallString" '"$INSTDIR\verwijderen.exe" /S'
  WriteRegDWORD HKLM "${SLEUTEL}" "NoModify" 1
  WriteRegDWORD HKLM "${SLEUTEL}" "NoRepair" 1
  WriteRegDWORD HKLM "${SLEUTEL}" "EstimatedSize" ${GROOTTE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAAM}.lnk"
  Delete "$SMPROGRAMS\${BEHEER}.lnk"
  ; Only what the installer laid down (ingepakt.nsh lists it): every user's own
  ; files (AppData), the computer's (ProgramData) and anything an administrator
  ; put in the folder stay.
  !include "${LIJST}"
  Delete "$INSTDIR\verwijderen.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${SLEUTEL}"
  DeleteRegKey HKLM "Software\${NAAM}"
SectionEnd
