# The layers see each other only as the dependency rule allows: engine/ sees
# the standard library, keypad/ the engine, cli/ the keypad and the engine,
# shell/ the keypad, the engine and Qt. A layer's target makes its own folder
# includable, and that folder alone, by linking: a user writes
# "keypad/KeyTable.h" and finds it only when it links quibbo_keypad.
#
# Each layer gets a folder of its own in the build tree holding one symbolic
# link named after the layer, so the include paths keep saying the layer while
# the project root, with every other layer in it, is on nobody's search path.
# tests/layers checks that an include across the rule fails to compile.

# quibbo_layer_headers(<target> <layer>): users of <target> may include
# "<layer>/...".
# The layers built are listed in the global property QUIBBO_LAYERS, for the
# tests that check each layer.
function(quibbo_layer_headers target layer)
    set_property(GLOBAL APPEND PROPERTY QUIBBO_LAYERS ${layer})
    set(folder ${PROJECT_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${folder})
    if(NOT IS_SYMLINK ${folder}/${layer})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${folder}/${layer} SYMBOLIC RESULT result)
    else()
        set(result 0)
    endif()
    if(result EQUAL 0)
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${folder}>)
    else()
        # A file system or account without symbolic links (Windows without
        # developer mode): the build works, the rule goes unchecked.
        message(WARNING "Cannot link ${folder}/${layer} (${result}): the layer rule is not enforced in this build")
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
        set_property(GLOBAL PROPERTY QUIBBO_LAYERS_UNCHECKED TRUE)
    endif()
endfunction()
