# What launcher.exe is made of.

source "$(dirname "$0")/harness.sh"

launcher=$build/windows/launcher.exe
headers=$(x86_64-w64-mingw32-objdump --private-headers "$launcher")
expect_within "$headers" 'pei-x86-64'
expect_within "$headers" '(Windows GUI)'
expect_equal "$(sed -n 's/.*DLL Name: //p' <<<"$headers" | sort | xargs)" \
  'GDI32.dll KERNEL32.dll USER32.dll msvcrt.dll ole32.dll'

wrestool --extract --type=14 "$launcher" >"$scratch/icons.ico"
expect_equal "$(icotool --list "$scratch/icons.ico" 2>/dev/null)" \
  '--icon --index=1 --width=32 --height=32 --bit-depth=8 --palette-size=256'
