// OpenWebAddress through ShellExecuteW, run under wine.
#include "services/web_address.h"

#include <gtest/gtest.h>

TEST(OpenWebAddress, EmptyAddressIsRefusedWithoutACall)
{
    EXPECT_FALSE(resonaut::OpenWebAddress(""));
}

TEST(OpenWebAddress, HttpsAddressIsAccepted)
{
    EXPECT_TRUE(resonaut::OpenWebAddress("https://resonaut.io"));
}
