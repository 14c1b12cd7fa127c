#pragma once
#include <string>
#include <string_view>

// `quorvex FILE.qxmap`, as a file manager starts the game on a map: the argument becomes the link the
// game was started with, which the menu imports. Links ("file:", "content:") are taken as they are;
// a path is made absolute and written as a "file://" link.
std::string OpenedFileLink(std::string_view argument);
