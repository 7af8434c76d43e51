// The entry point of the kova_dll routine library.
#include "routine_table.h"

KOVA_LIBRARY_ENTRY
