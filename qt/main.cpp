// The program's entry.
#include "qt/entry.h"
#include "qt/form.h"

// The window is passed as a factory because a QWidget needs the application to exist first.
int main(int argc, char *argv[])
{
    return resonaut::qt::RunApplication(argc, argv, [] { return std::make_unique<resonaut::qt::TForm1>(); });
}
