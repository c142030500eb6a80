# The tests that take longest start first, so that none of them begins late and keeps the whole run waiting at its end.
# Each pattern over the tests' names comes with about the seconds that such a test takes under the sanitizers; the first
# that matches counts. Once ctest has run the tests, it goes by the times that it measured instead.
set(furrowmint_slow_tests
    "^play\\.newgame$" 320
    "^play\\.monkey$" 150
    "^NothingLost\\.ALongDay" 140
    "^play\\.rebirth$" 115
    "StoredKeys\\." 100
    "NoSceneryStandsInTheShipsLane" 100
    "^NothingLost\\." 75
    "^EveryWorld\\.TwentyLoads" 70
    "^Kills\\." 65
    "EveryWorld\\." 35
    "^play\\." 30
    "EveryWorlds|AllTheirPoints|AssetCheck|ManyNewPictures|^assets$|^shell\\." 30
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
