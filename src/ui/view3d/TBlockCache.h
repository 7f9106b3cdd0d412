// The blocks of the model compiled once into a display list and drawn from it frame after
// frame. The list is rebuilt when anything it shows changes: the blocks themselves (a new
// model, a block hidden or shown), the outline setting or the textures. The selection is
// not part of it: the scene draws the selected block again on top, so hovering never
// rebuilds. The change test compares the blocks with a copy taken at the last build, so no
// caller has to report its changes.
#pragma once

#include "model/TBoxObject.h"

#include <GL/gl.h>

#include <functional>
#include <vector>

class TBlockCache {
public:
    using TextureOf = std::function<GLuint(TMaterial)>;

    // Draws every visible block of list, from the display list when it is still current.
    // Needs the scene's context to be current.
    void Draw(const std::vector<TBoxObject>& list, bool contour, const TextureOf& textureOf);
    // Forgets the display list (textures reloaded, context recreated).
    void Invalidate() { FValid = false; }
    // Deletes the display list; needs the context that made it.
    void Release();
    // How many times the list was compiled, for tests and the benchmark.
    int Builds() const { return FBuilds; }

private:
    bool Current(const std::vector<TBoxObject>& list, bool contour) const;
    void Build(const std::vector<TBoxObject>& list, bool contour, const TextureOf& textureOf);

    GLuint FList = 0;
    bool FValid = false;
    bool FContour = false;
    std::vector<TBoxObject> FSnapshot;
    int FBuilds = 0;
};
