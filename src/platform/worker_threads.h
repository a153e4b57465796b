// Work spread over the cores the process may use, taken back on the calling
// thread in order: a game start decodes its pictures and sounds side by
// side, while what must stay on the window's thread (textures, the error
// lines, in the order a load one after the other gives) is done there.
#pragma once

#include <cstddef>
#include <functional>

// The cores this process may run on (its affinity, not the machine's count),
// at least 1.
unsigned usableCores();

// Runs work(i) for every i below count on worker threads, as many threads as
// usable cores with the calling thread among them, and take(i) on the
// calling thread for i = 0, 1, ... in turn, each as soon as its work is
// done. work must touch nothing but its own i's state; on one core, or for
// one item, both run on the calling thread.
void workInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& take);
