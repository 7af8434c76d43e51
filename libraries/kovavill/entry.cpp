// The entry point of the kovavill routine library.
#include "routine_table.h"

KOVA_LIBRARY_ENTRY
