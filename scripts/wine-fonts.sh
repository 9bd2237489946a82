# Sourced after wine-env.sh by the scripts that make or prepare a Wine prefix.

# Wine as packaged here has no bitmap fonts and does not find its own fonts
# (fonts-wine), and names it lacks fall back to a proportional font: the
# Windows names that the programs ask for are given fonts of this machine with
# the same pitch ("Fixedsys" a monospace one, so that Tabulon's listing keeps
# its columns), and Wine's own Marlett, whose symbols are the buttons of the
# captions that Wine draws itself, is put where Wine looks; windows and
# screenshots then look as on Windows. Only what is missing is written, so a
# prefix made before is brought up to date too.
wine_windows_fonts() {
  local marlett=/usr/share/wine/fonts/marlett.ttf fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -f "$marlett" ] && [ -d "$fonts" ] && [ ! -e "$fonts/marlett.ttf" ]; then ln -sfn "$marlett" "$fonts/marlett.ttf"; fi

  local -A replacement=(
    ["Fixedsys"]="DejaVu Sans Mono"
    ["MS Sans Serif"]="Liberation Sans"
    ["Microsoft Sans Serif"]="Liberation Sans"
    ["Arial"]="Liberation Sans"
  )
  local name missing=()
  for name in "${!replacement[@]}"; do
    grep -qxF "\"$name\"=\"${replacement[$name]}\"" "$WINEPREFIX/user.reg" || missing+=("$name")
  done
  [ ${#missing[@]} = 0 ] && return 0
  echo "Giving the fonts that Wine lacks replacements in $WINEPREFIX"
  for name in "${missing[@]}"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "${replacement[$name]}" /f >/dev/null 2>&1 || true
  done
  wineserver -w
}
