// Every layer library compiles this file too, so that a layer whose code is
// all in headers still forms a library.
