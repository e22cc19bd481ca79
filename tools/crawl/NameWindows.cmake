# Writes OUTPUT: the dialog ids and the scenes that the client's code names outside its debug menu and its
# definitions, one string literal a line. Those are the windows that some flow of the game opens.
file(GLOB_RECURSE sources ${SOURCE_ROOT}/*.cpp ${SOURCE_ROOT}/*.h)
list(FILTER sources EXCLUDE REGEX "/src/(debug|data/defs)/")
set(names "")
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "(MenuDialogId|SceneType)::")
    foreach(line ${lines})
        string(REGEX MATCHALL "(MenuDialogId|SceneType)::[A-Za-z_]+" found "${line}")
        list(APPEND names ${found})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
# Named, but opened by no flow: nothing opens the honours window, from which alone its description and its reward
# open, and no screen changes to the home scene.
list(REMOVE_ITEM names MenuDialogId::HonorDescription MenuDialogId::HonorReward SceneType::HomeScene)
list(SORT names)
set(text "")
foreach(name ${names})
    string(APPEND text "\"${name}\",\n")
endforeach()
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
