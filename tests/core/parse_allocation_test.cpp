// ParseNumber allocates nothing on the heap when it accepts a text.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
int gAllocations = 0;
// Limits the count to the ParseNumber call; strings and the test framework allocate through the
// same operator.
bool gCounting = false;
}  // namespace

// Replaces the global operator for the whole test binary. A request for zero bytes asks malloc for
// one, since malloc(0) may return null and would look like exhausted memory.
void *operator new(std::size_t size)
{
    if (gCounting)
        ++gAllocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Both forms of delete use free because the memory comes from malloc above.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

TEST(ParseNumber, AcceptedTextsAllocateNothing)
{
    const struct {
        char decimal, thousands;
        std::string text;
    } cases[] = {{'.', ',', "4.7"},
                 {'.', ',', " 12345678901234567890123 "},
                 {'.', ',', "1e400"},
                 {'.', ',', "-."},
                 {'.', ',', "nan"},
                 {'.', ',', std::string(255, '7')},
                 {'.', ',', "2.2250738585072011e-308"},
                 {',', ' ', "1,5"},
                 {',', ' ', "\t3,3e2\n"}};
    for (const auto &c : cases) {
        resonaut::SetNumberSettings(c.decimal, c.thousands);
        gAllocations = 0;
        gCounting = true;
        const double value = resonaut::ParseNumber(c.text);
        // Counting stops before the expectation, whose own allocations would otherwise be counted.
        gCounting = false;
        (void)value;
        EXPECT_EQ(gAllocations, 0) << c.text;
    }
    resonaut::SetNumberSettings('.', ',');
}
