// OpenWebAddress through ShellExecuteW, run under wine.
#include "win32/web_address.h"

#include <gtest/gtest.h>

TEST(OpenWebAddress, EmptyAddressIsRefusedWithoutACall)
{
    EXPECT_FALSE(resonaut::win32::OpenWebAddress(""));
}

TEST(OpenWebAddress, HttpsAddressIsAccepted)
{
    // Hands over a real address, so the result depends on what the system has to open it.
    EXPECT_TRUE(resonaut::win32::OpenWebAddress("https://resonaut.io"));
}
