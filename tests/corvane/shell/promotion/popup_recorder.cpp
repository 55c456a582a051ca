// Stands in for the pop-up program in the promotion tests: appends its arguments as one
// line to the file named by CORVANE_POPUP_RECORD and ends.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    const char* record = std::getenv("CORVANE_POPUP_RECORD");
    if (!record)
        return 1;
    std::ofstream out(record, std::ios::app);
    for (int i = 1; i < argc; ++i)
        out << (i > 1 ? " " : "") << argv[i];
    out << '\n';
    return out ? 0 : 1;
}
