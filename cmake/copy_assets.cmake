# Copies the data that needs no baking from FROM to TO. RECORD lists what the last run copied, so
# that a file deleted from the sources goes from the build too and baked files are left alone.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
list(FILTER files EXCLUDE REGEX "^(art|audio|levels)/|^CMakeLists\\.txt$")

if(EXISTS ${RECORD})
    file(READ ${RECORD} gone)
    list(REMOVE_ITEM gone ${files})
    foreach(name ${gone})
        file(REMOVE ${TO}/${name})
    endforeach()
endif()

foreach(name ${files})
    get_filename_component(folder ${TO}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${FROM}/${name} ${TO}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(WRITE ${RECORD} "${files}")
