#pragma once
// "MovieScene": the start-up scene. The player's fighter files are made, the downloaded and the
// packaged intro play full screen, the content archive is fetched once, then the main menu opens.
namespace zub {

void register_movie_scene();

}  // namespace zub
