// The entry point of 元素球阵: hands the game's content to the program shell.
#include "content/Content.h"
#include "platform/App.h"

int main(int argc, char** argv) { return orb::RunApp(argc, argv, orb::GameDescription()); }
