# Fails when any of FILES (separated by commas) needs QtWidgets or QtGui, directly or through the
# libraries it links (as the dynamic loader resolves them).
string(REPLACE "," ";" _files "${FILES}")
foreach(_file ${_files})
    execute_process(COMMAND ldd ${_file} OUTPUT_VARIABLE _deps RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "ldd failed on ${_file}")
    endif()
    if(_deps MATCHES "libQt5(Widgets|Gui)")
        message(FATAL_ERROR "${_file} loads ${CMAKE_MATCH_0}")
    endif()
    message(STATUS "${_file}: no QtWidgets, no QtGui")
endforeach()
