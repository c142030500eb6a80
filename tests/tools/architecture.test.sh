# Every file, class, member, name and command that docs/architecture.md gives in backticks exists.
source tests/support/shell.sh
found=0
while IFS= read -r name; do
    # `Type<T>(...)` and `Class::Method(...)` are checked by what comes before the brackets.
    [[ $name =~ ^[A-Za-z][A-Za-z0-9_:]*[\(\<] ]] && name=${name%%[(<]*}
    case $name in
        './run '*) grep -q "^run_${name#./run }()" run ;;
        'furrowmint-drive '*) grep -qF -- "\"${name#* }\"" tools/drive/Main.cpp ;;
        *' '* | *'='* | *'<'* | *'{'* | *\\* | *'"'* | [0-9_]*) continue ;;
        */*) [[ -e $name || -n $(compgen -G "assets/$name*") ]] ;;
        *.*) [[ -n $(find src assets -name "$name" -print -quit) ]] || grep -rqF "$name" src ;;
        *::*) grep -rqF "$name" src tests ;;
        *) grep -rqw -- "$name" src assets tools tests ;;
    esac || fail "docs/architecture.md names $name, which is not there"
    ((++found))
done < <(grep -o '`[^`]*`' docs/architecture.md | tr -d '`' | sort -u)
((found > 100)) || fail "only $found names were checked"
