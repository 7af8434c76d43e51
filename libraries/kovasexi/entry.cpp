// The entry point of the kovasexi routine library.
#include "routine_table.h"

KOVA_LIBRARY_ENTRY
