// The entry point of the kovapask routine library.
#include "routine_table.h"

KOVA_LIBRARY_ENTRY
