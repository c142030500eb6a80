#pragma once

#include <string>
#include <vector>

namespace fm {

class Arguments;
class Driver;

/// Shows assets on their own, on neutral ground. Whatever else is in the scene is switched off, and a game that has
/// not booted never does.
class Stage {
public:
    /// A template, a model or a picture, as large as fits.
    static void Show(Driver& driver, const std::string& path);
    /// One page, from 1, of the models and pictures in a folder, each with its name. Gives the number of pages.
    static int ShowSheet(Driver& driver, const std::string& folder, int page);
    /// Draws every page of every folder of the assets, and gives the files.
    static std::vector<std::string> ShootSheets(Driver& driver, const std::string& outFolder);

    /// Reads one of "at T", "zoom N", "size N" and "turn PITCH YAW", and applies it to the main camera.
    static void MoveCamera(Arguments& arguments);
};

}  // namespace fm
