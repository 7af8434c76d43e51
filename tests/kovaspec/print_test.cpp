#include "kovaspec_fixture.h"

namespace kovaspec_test {

}  // namespace kovaspec_test
