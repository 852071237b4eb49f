// The program's entry.
#include "qt/entry.h"
#include "qt/form.h"

int main(int argc, char *argv[])
{
    // A QWidget needs a living QApplication, so the form is passed as a factory.
    return resonaut::RunApplication(argc, argv, [] { return std::make_unique<TForm1>(); });
}
