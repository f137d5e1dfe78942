; The パルボ installer for Windows, made by scripts/package-windows with
; makensis. It installs for the user who runs it, with no administrator
; rights, into a folder that user can write, so that SE.DAT can live beside
; the program as it expects. The uninstaller removes what was installed and
; leaves SE.DAT, the user's settings, where it is.
;
; Defines given by the script: VERSION, SOURCE (the folder with the files),
; ICON, OUTFILE.
Unicode true
; A 64-bit installer, as the program is: it runs where only 64-bit Windows
; programs can (Wine without its 32-bit part, ARM64 with x64 emulation).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\parubo"

Name "パルボ"
Caption "パルボ ${VERSION} のインストール"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\パルボ"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "パルボ"
VIAddVersionKey /LANG=1041 "FileDescription" "パルボ インストーラー"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "© パルボ開発チーム"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${SOURCE}\parubo.exe"
  File "${SOURCE}\parubo-cli.exe"
  File "${SOURCE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The window, and the window on each calendar, as the desktop actions on Linux.
  CreateDirectory "$SMPROGRAMS\パルボ"
  CreateShortcut "$SMPROGRAMS\パルボ\パルボ.lnk" "$INSTDIR\parubo.exe" "" "$INSTDIR\parubo.exe" 0
  CreateShortcut "$SMPROGRAMS\パルボ\パルボ（銀行の営業日）.lnk" "$INSTDIR\parubo.exe" "--calendar bank" "$INSTDIR\parubo.exe" 0
  CreateShortcut "$SMPROGRAMS\パルボ\パルボ（祝日法どおり）.lnk" "$INSTDIR\parubo.exe" "--calendar law" "$INSTDIR\parubo.exe" 0
  CreateShortcut "$SMPROGRAMS\パルボ\パルボ（官公庁の休日）.lnk" "$INSTDIR\parubo.exe" "--calendar government" "$INSTDIR\parubo.exe" 0

  ; Listed under the user's installed programs, removable from there.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "パルボ"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "パルボ開発チーム"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parubo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only the files the installer put there: SE.DAT (and anything else the
  ; user keeps in the folder) stays, and so does the folder then.
  Delete "$INSTDIR\parubo.exe"
  Delete "$INSTDIR\parubo-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\パルボ\パルボ.lnk"
  Delete "$SMPROGRAMS\パルボ\パルボ（銀行の営業日）.lnk"
  Delete "$SMPROGRAMS\パルボ\パルボ（祝日法どおり）.lnk"
  Delete "$SMPROGRAMS\パルボ\パルボ（官公庁の休日）.lnk"
  RMDir "$SMPROGRAMS\パルボ"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
