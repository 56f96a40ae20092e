#!/bin/sh
# halvrek gallery --strict draws every screen template into a folder and checks each drawn frame: it ends
# with 0 only when each screen drew texts and no stand-in, found nothing the known findings (the second
# argument) do not list and still finds all they list for its screens; each screen it names has its PNG
# (checked by the signature here).
prog=$1
known=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
timeout 120 "$prog" gallery "$dir/gallery" --strict --known "$known" >"$dir/out" 2>"$dir/err"
code=$?
cat "$dir/out"
echo "exit $code"
if [ $code -ne 0 ]; then echo "stderr:"; tail -n 20 "$dir/err"; fi
missing=0
screens=0
for file in $(sed -n 's/^UI\/[^:]*: \([^ ]*\.png\) .*/\1/p' "$dir/out"); do
    screens=$((screens + 1))
    # The PNG signature: 0x89 'P' 'N' 'G'.
    if [ "$(head -c 4 "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != "89504e47" ]; then
        echo "no picture: $file"
        missing=$((missing + 1))
    fi
done
echo "pictures: $screens, missing: $missing"
if [ $code -eq 0 ] && [ $screens -gt 0 ] && [ $missing -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
