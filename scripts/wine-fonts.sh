# Sourced after wine-env.sh by the scripts that make or prepare a Wine prefix.

# Wine as packaged here does not find its own fonts (fonts-wine), and a name it
# lacks falls back to a proportional font. So the prefix gets, where Wine
# looks, Wine's own bitmap fonts for the bitmap names the programs ask for
# ("Fixedsys", in which Tabulon's listing lines up its columns, and "MS Sans
# Serif") and its Marlett, whose symbols are the buttons of the captions Wine
# draws itself; the TrueType names get fonts of this machine with the same
# pitch. Windows and screenshots then look as on Windows. Only what is missing
# is written, so a prefix made before is brought up to date too.
wine_windows_fonts() {
  local own=/usr/share/wine/fonts fonts="$WINEPREFIX/drive_c/windows/Fonts" file
  # marlett.ttf: Marlett; vgafix.fon: Fixedsys; sserife.fon: MS Sans Serif.
  for file in marlett.ttf vgafix.fon sserife.fon; do
    if [ -f "$own/$file" ] && [ -d "$fonts" ] && [ ! -e "$fonts/$file" ]; then ln -sfn "$own/$file" "$fonts/$file"; fi
  done

  local -A replacement=(
    ["Microsoft Sans Serif"]="Liberation Sans"
    ["Arial"]="Liberation Sans"
  )
  local name missing=() stale=()
  for name in "${!replacement[@]}"; do
    grep -qxF "\"$name\"=\"${replacement[$name]}\"" "$WINEPREFIX/user.reg" || missing+=("$name")
  done
  # Replacements that earlier set-ups gave the bitmap names would hide Wine's
  # own fonts for them.
  for name in "Fixedsys" "MS Sans Serif"; do
    grep -q "^\"$name\"=" "$WINEPREFIX/user.reg" && stale+=("$name")
  done
  [ ${#missing[@]} = 0 ] && [ ${#stale[@]} = 0 ] && return 0
  echo "Giving the fonts that Wine lacks replacements in $WINEPREFIX"
  for name in "${missing[@]}"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "${replacement[$name]}" /f >/dev/null 2>&1 || true
  done
  for name in "${stale[@]}"; do
    wine reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /f >/dev/null 2>&1 || true
  done
  wineserver -w
}
