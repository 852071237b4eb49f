// OpenWebAddress through ShellExecuteW, run under wine.
#include "core/build_info.h"
#include "win32/web_address.h"

#include <gtest/gtest.h>

TEST(OpenWebAddress, EmptyAddressIsRefusedWithoutACall) { EXPECT_FALSE(resonaut::win32::OpenWebAddress("")); }

// The build's website, the address the link line opens: a plain https one.
TEST(OpenWebAddress, HttpsAddressIsAccepted) { EXPECT_TRUE(resonaut::win32::OpenWebAddress(resonaut::kWebsite)); }
