# Read by cpack while it packs: every entry of the zip, folders included, gets the release's
# fixed time, whatever the time of the packing.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TINTWELL_EPOCH}")
