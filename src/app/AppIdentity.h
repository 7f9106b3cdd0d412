// The program's name as the desktop knows it, set once on the application object before
// the first window is created.
#pragma once

void SetApplicationIdentity();
