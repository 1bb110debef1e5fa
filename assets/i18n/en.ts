<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="msg0">
        <source>Exit game</source>
        <translation>Exit game</translation>
    </message>
    <message id="msg1">
        <source>Are you sure you want to exit from the game?</source>
        <translation>Are you sure you want to exit from the game?</translation>
    </message>
    <message id="msg2">
        <source>Game connection lost</source>
        <translation>Game connection lost</translation>
    </message>
    <message id="msg3">
        <source>The connection to server has been broken; you will exit from the game soon!</source>
        <translation>The connection to server has been broken; you will exit from the game soon!</translation>
    </message>
    <message id="msg4">
        <source>The game has ended!</source>
        <translation>The game has ended!</translation>
    </message>
    <message id="msg5">
        <source>Username and password do not match! Or the account has been disabled!</source>
        <translation>Username and password do not match! Or the account has been disabled!</translation>
    </message>
    <message id="msg6">
        <source>Relogin of the same IP is not allowed</source>
        <translation>Relogin of the same IP is not allowed</translation>
    </message>
    <message id="msg7">
        <source>Login Timeout!</source>
        <translation>Login Timeout!</translation>
    </message>
    <message id="msg8">
        <source>Already login</source>
        <translation>Already login</translation>
    </message>
    <message id="msg9">
        <source>Your currency settings are incorrect, please contact agent!</source>
        <translation>Your currency settings are incorrect, please contact agent!</translation>
    </message>
    <message id="msg10">
        <source>The game has been closed! Please login next time!</source>
        <translation>The game has been closed! Please login next time!</translation>
    </message>
    <message id="msg11">
        <source>Failed to login!</source>
        <translation>Failed to login!</translation>
    </message>
    <message id="msg12">
        <source>Unknown error!</source>
        <translation>Unknown error!</translation>
    </message>
    <message id="msg13">
        <source>Baccarat</source>
        <translation>Baccarat</translation>
    </message>
    <message id="msg14">
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message id="msg15">
        <source>Now connecting to game server, please wait…..</source>
        <translation>Now connecting to game server, please wait…..</translation>
    </message>
    <message id="msg16">
        <source>Failed to connect to Lobby server</source>
        <translation>Failed to connect to Lobby server</translation>
    </message>
    <message id="msg17">
        <source>Failed to connect to game server</source>
        <translation>Failed to connect to game server</translation>
    </message>
    <message id="msg18">
        <source>Failed to login game server</source>
        <translation>Failed to login game server</translation>
    </message>
    <message id="msg19">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg20">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="msg21">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="msg22">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="msg23">
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message id="msg24">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="msg25">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="msg26">
        <source>Video settings</source>
        <translation>Video settings</translation>
    </message>
    <message id="msg27">
        <source>Video Switch</source>
        <translation>Video Switch</translation>
    </message>
    <message id="msg28">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="msg29">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="msg30">
        <source>Change line</source>
        <translation>Change line</translation>
    </message>
    <message id="msg31">
        <source>Line1</source>
        <translation>Line1</translation>
    </message>
    <message id="msg32">
        <source>Line2</source>
        <translation>Line2</translation>
    </message>
    <message id="msg33">
        <source>Video quality</source>
        <translation>Video quality</translation>
    </message>
    <message id="msg34">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="msg35">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="msg36">
        <source>Camera angles</source>
        <translation>Camera angles</translation>
    </message>
    <message id="msg37">
        <source>Angle 1</source>
        <translation>Angle 1</translation>
    </message>
    <message id="msg38">
        <source>Angle 2</source>
        <translation>Angle 2</translation>
    </message>
    <message id="msg39">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="msg40">
        <source>The current device does not support video streaming, you will not be able to receive live video signal!</source>
        <translation>The current device does not support video streaming, you will not be able to receive live video signal!</translation>
    </message>
    <message id="msg41">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="msg42">
        <source>The current device does not support touch-screen operation, </source>
        <translation>The current device does not support touch-screen operation, </translation>
    </message>
    <message id="msg43">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg44">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="msg45">
        <source>Please enter account and password!</source>
        <translation>Please enter account and password!</translation>
    </message>
    <message id="msg46">
        <source>Now logging in…</source>
        <translation>Now logging in…</translation>
    </message>
    <message id="msg47">
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message id="msg48">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="msg49">
        <source>Save account</source>
        <translation>Save account</translation>
    </message>
    <message id="msg50">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="msg51">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="msg52">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="msg53">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="msg54">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="msg55">
        <source>Insufficient balance</source>
        <translation>Insufficient balance</translation>
    </message>
    <message id="msg56">
        <source>Odds have been changed, please refresh the betting odds!</source>
        <translation>Odds have been changed, please refresh the betting odds!</translation>
    </message>
    <message id="msg57">
        <source>Have stopped betting！</source>
        <translation>Have stopped betting！</translation>
    </message>
    <message id="msg58">
        <source>Exceed the max bet on Banker/Player！</source>
        <translation>Exceed the max bet on Banker/Player！</translation>
    </message>
    <message id="msg59">
        <source>Exceed the max bet on Tie！</source>
        <translation>Exceed the max bet on Tie！</translation>
    </message>
    <message id="msg60">
        <source>Exceed the max bet of agent！</source>
        <translation>Exceed the max bet of agent！</translation>
    </message>
    <message id="msg61">
        <source>Exceed the max bet of general agent！</source>
        <translation>Exceed the max bet of general agent！</translation>
    </message>
    <message id="msg62">
        <source>Exceed the max bet of shareholder！</source>
        <translation>Exceed the max bet of shareholder！</translation>
    </message>
    <message id="msg63">
        <source>Exceed the max bet of majoy shareholder！</source>
        <translation>Exceed the max bet of majoy shareholder！</translation>
    </message>
    <message id="msg64">
        <source>Exceed the max bet of the betting site！</source>
        <translation>Exceed the max bet of the betting site！</translation>
    </message>
    <message id="msg65">
        <source>The bet cannot be less than the minimum bet when there is balance！</source>
        <translation>The bet cannot be less than the minimum bet when there is balance！</translation>
    </message>
    <message id="msg66">
        <source>The bet cannot be greater than the maximum bet of single-match！</source>
        <translation>The bet cannot be greater than the maximum bet of single-match！</translation>
    </message>
    <message id="msg67">
        <source>Clear bet failure!</source>
        <translation>Clear bet failure!</translation>
    </message>
    <message id="msg68">
        <source>Cannot clear bet after the end of bet countdown！</source>
        <translation>Cannot clear bet after the end of bet countdown！</translation>
    </message>
    <message id="msg69">
        <source>The intervals of clearing bet cannot be less than 2 seconds！</source>
        <translation>The intervals of clearing bet cannot be less than 2 seconds！</translation>
    </message>
    <message id="msg70">
        <source>Exceed the limit：</source>
        <translation>Exceed the limit：</translation>
    </message>
    <message id="msg71">
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message id="msg72">
        <source>Failed to load configuration files, check whether the network is available!   </source>
        <translation>Failed to load configuration files, check whether the network is available!   </translation>
    </message>
    <message id="msg73">
        <source>Games update</source>
        <translation>Games update</translation>
    </message>
    <message id="msg74">
        <source>Game(s) update, whether to upgrade to the latest version</source>
        <translation>Game(s) update, whether to upgrade to the latest version</translation>
    </message>
    <message id="msg75">
        <source>A new version of the game has been released; please go to App store to upgrade to the newest version. </source>
        <translation>A new version of the game has been released; please go to App store to upgrade to the newest version. </translation>
    </message>
    <message id="msg76">
        <source>Please select the update mode</source>
        <translation>Please select the update mode</translation>
    </message>
    <message id="msg77">
        <source>From Apple Store</source>
        <translation>From Apple Store</translation>
    </message>
    <message id="msg78">
        <source>From official website</source>
        <translation>From official website</translation>
    </message>
    <message id="msg79">
        <source>Min bet:</source>
        <translation>Min bet:</translation>
    </message>
    <message id="msg80">
        <source>Max bet:</source>
        <translation>Max bet:</translation>
    </message>
    <message id="msg81">
        <source>Tie max bet:</source>
        <translation>Tie max bet:</translation>
    </message>
    <message id="msg82">
        <source>Pair max bet:</source>
        <translation>Pair max bet:</translation>
    </message>
    <message id="msg83">
        <source>Loading configuration file, please wait ...</source>
        <translation>Loading configuration file, please wait ...</translation>
    </message>
    <message id="msg84">
        <source>System message:</source>
        <translation>System message:</translation>
    </message>
    <message id="msg85">
        <source>You need to exit from the game before you can inquiries accounts, are you sure you want to exit?</source>
        <translation>You need to exit from the game before you can inquiries accounts, are you sure you want to exit?</translation>
    </message>
    <message id="msg86">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="msg87">
        <source>Please bet</source>
        <translation>Please bet</translation>
    </message>
    <message id="msg88">
        <source>Stop betting</source>
        <translation>Stop betting</translation>
    </message>
    <message id="msg89">
        <source>New round begins，please bet！</source>
        <translation>New round begins，please bet！</translation>
    </message>
    <message id="msg90">
        <source>Half time</source>
        <translation>Half time</translation>
    </message>
    <message id="msg91">
        <source>New game starts, please bet</source>
        <translation>New game starts, please bet</translation>
    </message>
    <message id="msg92">
        <source>Re-deal</source>
        <translation>Re-deal</translation>
    </message>
    <message id="msg93">
        <source>Half time, please wait for the new game start</source>
        <translation>Half time, please wait for the new game start</translation>
    </message>
    <message id="msg94">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="msg95">
        <source>Your speed of internet connection is too slow, whether to make a switch from video mode to movie mode?</source>
        <translation>Your speed of internet connection is too slow, whether to make a switch from video mode to movie mode?</translation>
    </message>
    <message id="msg96">
        <source>Win/Lose of this hand</source>
        <translation>Win/Lose of this hand</translation>
    </message>
    <message id="msg97">
        <source>From Android Market</source>
        <translation>From Android Market</translation>
    </message>
    <message id="msg98">
        <source>Can not exit</source>
        <translation>Can not exit</translation>
    </message>
    <message id="msg99">
        <source>You have bet, please exit after the end of current hand</source>
        <translation>You have bet, please exit after the end of current hand</translation>
    </message>
    <message id="msg100">
        <source>Please press on</source>
        <translation>Please press on</translation>
    </message>
    <message id="msg101">
        <source>button to exit</source>
        <translation>button to exit</translation>
    </message>
    <message id="msg102">
        <source>Back to login page</source>
        <translation>Back to login page</translation>
    </message>
    <message id="msg103">
        <source>Back to Selection page</source>
        <translation>Back to Selection page</translation>
    </message>
    <message id="msg104">
        <source>Exit game</source>
        <translation>Exit game</translation>
    </message>
    <message id="msg105">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="msg106">
        <source>Account or password is incorrect, please try again</source>
        <translation>Account or password is incorrect, please try again</translation>
    </message>
    <message id="msg107">
        <source>Network connection is unavailable please check your connection</source>
        <translation>Network connection is unavailable please check your connection</translation>
    </message>
    <message id="msg108">
        <source>You've already been idle more than 5 rounds, the system is kicking you out off the game</source>
        <translation>You've already been idle more than 5 rounds, the system is kicking you out off the game</translation>
    </message>
    <message id="msg109">
        <source>Create an account</source>
        <translation>Create an account</translation>
    </message>
    <message id="msg110">
        <source>Play for fun</source>
        <translation>Play for fun</translation>
    </message>
    <message id="msg111">
        <source>Game notice
1. This game needs a connection to the network server.
2. Registration is open only in some countries or regions.
3. This game follows the international standard rules of baccarat.
4. This game is developed and run by Tavrino. The operator of this phone platform's store takes no part in the game.</source>
        <translation>Game notice
1. This game needs a connection to the network server.
2. Registration is open only in some countries or regions.
3. This game follows the international standard rules of baccarat.
4. This game is developed and run by Tavrino. The operator of this phone platform's store takes no part in the game.</translation>
    </message>
</context>
</TS>
