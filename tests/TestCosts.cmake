# The tests that take longest start first, so that none of them begins late and keeps the whole run waiting at its end.
# Each pattern over the tests' names comes with about the seconds that such a test takes under the sanitizers; the first
# that matches counts. Once ctest has run the tests, it goes by the times that it measured instead.
set(furrowmint_slow_tests
    "^play\\.newgame$" 300
    "^play\\.rebirth$" 250
    "^play\\.monkey$" 150
    "StoredKeys\\." 100
    "EveryWorld\\." 80
    "^Kills\\." 80
    "^NothingLost\\." 50
    "^play\\." 30
    "EveryWorld|AnyWorld|AllTheirPoints|^assets$|^shell\\.|AssetCheck" 30
)

# Gives the test its cost from the table, if it is named there.
function(furrowmint_cost test)
    set(pairs ${furrowmint_slow_tests})
    while(pairs)
        list(POP_FRONT pairs pattern cost)
        if(test MATCHES "${pattern}")
            set_tests_properties("${test}" PROPERTIES COST ${cost})
            return()
        endif()
    endwhile()
endfunction()
