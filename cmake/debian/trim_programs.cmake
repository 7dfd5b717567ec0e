# Run by cpack on the staged files, before it splits the debug information off the programs:
# the compilers' version notes (.comment) are of no use in an installed program, and the debug
# information goes compressed into the -dbgsym package, as Debian's own tools put it there.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --compress-debug-sections ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
