# Read by cpack before it packs: the archives' file dates and the Debian archive's own date
# come from SOURCE_DATE_EPOCH, the release's time.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_QUORVAL_SOURCE_DATE_EPOCH}")
