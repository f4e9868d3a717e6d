#pragma once
// Runs the scanner or the parser of tolvec in this process over a text.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdio>
#include <functional>
#include <string>

#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/parse.h"
#include "compiler/front/position.h"
#include "compiler/front/scan.h"
#include "compiler/front/settings.h"
#include "compiler/front/tagname.h"

class FrontEnd : public ::testing::Test {
 protected:
  void SetUp() override { begin_unit_in_process(); }
  void TearDown() override {
    end_unit_in_process();
    if (input_) std::fclose(input_);
    input_ = nullptr;
  }
  // A new translation unit: scanner, typedef scopes and counts start anew.
  void fresh() {
    TearDown();
    SetUp();
  }
  // Makes the text the scanner's input.
  void input(const std::string& text) {
    if (input_) std::fclose(input_);
    input_ = std::tmpfile();
    std::fputs(text.c_str(), input_);
    std::rewind(input_);
    scan_restart(input_);
  }

 private:
  FILE* input_ = nullptr;
};

// Runs the work on a thread with a small stack, so that a walk whose
// recursion grows with its input overflows at sizes a test can afford.
inline void run_on_small_stack(const std::function<void()>& work) {
  const size_t SMALL_STACK_BYTES = 128 * 1024;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, SMALL_STACK_BYTES);
  pthread_t thread;
  auto run = [](void* w) -> void* {
    (*static_cast<const std::function<void()>*>(w))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}
