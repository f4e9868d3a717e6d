/* Board configuration: which features a build has, chosen by nested
 * conditionals over the processor and the memory model. */
#ifndef BOARD_H
#define BOARD_H

#define BOARD_REV 3

#if defined(__SMALL__) && !defined(__LARGE__)
#  define MODEL_NAME "small"
#  define PTR_BYTES 2
#elif defined(__LARGE__)
#  define MODEL_NAME "large"
#  define PTR_BYTES 3
#else
#  error no memory model
#endif

#ifdef __DURNX
#  if BOARD_REV >= 3 && PTR_BYTES == 2
#    define HAVE_FAST_TIMER 1
#    if BOARD_REV > 4
#      define TIMER_PRESCALE 8
#    elif BOARD_REV == 3
#      define TIMER_PRESCALE 4
#    else
#      define TIMER_PRESCALE 2
#    endif
#  else
#    define HAVE_FAST_TIMER 0
#  endif
#else
#  define HAVE_FAST_TIMER 0
#endif

#ifndef TIMER_PRESCALE
#  define TIMER_PRESCALE 1
#endif

#if (TIMER_PRESCALE << 2) != 16 || HAVE_FAST_TIMER != 1
#  define SLOW_PATH
#endif

#endif /* BOARD_H */
