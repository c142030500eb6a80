# The check that keeps the layers apart.
source tests/support/shell.sh

while read -r verdict folder include; do
    rm -rf "${work:?}"/*
    mkdir "$work/$folder"
    echo "#include $include" >"$work/$folder/File.h"
    bash cmake/check-layers.sh "$work" 2>/dev/null && found=allowed || found=refused
    [[ $found == "$verdict" ]] || fail "$include is $found in $folder"
done <<'EOF'
refused engine <SDL.h>
refused engine <GLES3/gl3.h>
refused engine "farm/Crop.h"
refused engine "engine/../host/Desktop.h"
refused host <state/Data.h>
refused farm "host/Desktop.h"
refused shop <sqlite3.h>
allowed farm "shop/Shop.h"
allowed farm <fmt/format.h>
EOF
