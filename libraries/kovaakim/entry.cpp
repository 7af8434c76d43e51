// The entry point of the kovaakim routine library.
#include "routine_table.h"

KOVA_LIBRARY_ENTRY
