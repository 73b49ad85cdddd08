// The version the programs print with --version: the project's version, and
// the git description of the checkout it was configured from, if any.
#pragma once

const char* BuildVersion();
