// A shared library opened at run time rather than linked, for the libraries the first frame does
// not need (the sound mixer, the image codecs): the start then neither loads nor links them and
// what they pull in. Opened once and kept for the process.
#pragma once

#include <dlfcn.h>

#include <string>

namespace lb::sdl {

class RunTimeLibrary {
 public:
  explicit RunTimeLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
  }
  RunTimeLibrary(const RunTimeLibrary&) = delete;
  RunTimeLibrary& operator=(const RunTimeLibrary&) = delete;

  // Binds `fn` to the library's function `name`; false (and error() says which) when it is missing.
  template <class Fn>
  bool bind(Fn*& fn, const char* name) {
    fn = handle_ ? reinterpret_cast<Fn*>(dlsym(handle_, name)) : nullptr;
    if (!fn && handle_ && error_.empty()) error_ = file_ + " lacks " + name;
    return fn != nullptr;
  }

  // Empty while the library and every function bound so far were found.
  const std::string& error() const { return error_; }

 private:
  std::string file_;
  void* handle_;
  std::string error_;
};

}  // namespace lb::sdl
